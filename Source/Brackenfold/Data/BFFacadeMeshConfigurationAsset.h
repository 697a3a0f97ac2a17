// UBFFacadeMeshConfigurationAsset: the base of facade mesh configurations authored as assets of
// their own rather than inside the tuning asset.
#pragma once

#include "Source/Brackenfold/Data/BFFacadeMeshConfiguration.h"

class UBFFacadeMeshConfigurationAsset : public UBFFacadeMeshConfiguration
{
	DECLARE_CLASS(UBFFacadeMeshConfigurationAsset, UBFFacadeMeshConfiguration)
};
