// Fixed names and texts of the main module: the cross-section material's parameters, the page's
// bound objects and functions, and the extra key-plan choice.
#pragma once

#include "Platform/Core/String/Name.h"

#include <string_view>

namespace BFFixedNames
{
extern const FName CrossSectionEnabled;
extern const FName CrossSectionPlaneNormal;
extern const FName CrossSectionPlaneOrigin;
extern const FName CrossSectionIntersectionDistanceFromPlane;

// The answer object of a failed page call and the fallback of the JSON utilities.
inline constexpr std::string_view EmptyJsonObject = "{}";
// The page function that makes the page pull a controller's command queue.
inline constexpr std::string_view FlushCommandQueue = "flushcommandqueue";
inline constexpr std::string_view CoreAppBindName = "bfcoreapp";
inline constexpr std::string_view UtilBindName = "bfutil";
inline constexpr std::string_view OutlinerBindName = "bfoutliner";
// The additional choice of a level's key plan; choosing it creates a new key plan.
inline constexpr std::string_view NewKeyPlan = "New Key Plan";
}
