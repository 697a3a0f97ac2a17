// The application's modules in the order they start; they stop in the reverse order.
#pragma once

#include "Platform/Framework/Modules/ModuleManager.h"

#include <span>

std::span<const FStaticModule> GetApplicationModules();
