// The build's identity, fixed when the build was configured: the source revision and the release
// tag. The crash reporter, the title bar, the project's metadata and the page's configuration
// report them.
#pragma once

#include "Platform/Json/JsonObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace BFBuildInfo
{
// 40 lower-case hexadecimal digits; empty when the build was made outside a git checkout.
std::string GetGitHash();
// The release tag, e.g. "0.18.24"; never empty.
std::string GetGitTag();

// The build information served to the page, keys in this order: "BuildConfig" ("Shipping"),
// "WithEditor" (false), "GitHash", "GitTag", "EnabledFeatureFlags", "DisabledFeatureFlags" and
// "SchemaVersion". The flag arrays hold every flag's name in lower case in value order, then the
// names forwarded from "-enablefeatures=" and "-disablefeatures=". Needs the feature-flag module.
std::shared_ptr<FJsonObject> MakeBuildInformationJson(std::string_view SchemaVersion);
}
