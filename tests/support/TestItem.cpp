/*
 * Builds a test item by handing its collection to the base class.
 */
#include "TestItem.h"

TTestItem::TTestItem(TCollection* collection) : TCollectionItem(collection) {}
