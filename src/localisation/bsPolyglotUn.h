#pragma once

// The localisation library in one include: the core, the manager and translator components,
// the resource-string hook and its loader, component translation and the module guard.
#include "localisation/THook.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotModule.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/TranslatedLoadResString.h"
#include "localisation/bsCtrlUtils.h"
