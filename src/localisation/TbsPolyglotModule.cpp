// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/TbsPolyglotModule.h"

#include "localisation/TbsCorePolyglot.h"

TbsPolyglotModule::TbsPolyglotModule() : m_core(new TbsCorePolyglot) {}

TbsPolyglotModule::~TbsPolyglotModule() {
    delete m_core;
}
