// UBFFacadeMeshConfiguration: a named set of facade definitions and the seed that varies their
// pieces; made inside the asset that lists it.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/FacadeDefinition.h"

#include <string>
#include <vector>

class UBFFacadeMeshConfiguration : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFFacadeMeshConfiguration, UBFBaseDataObject)

public:
	std::string ConfigurationName = "Configuration Name";
	std::vector<FacadeDefinition> Definitions = std::vector<FacadeDefinition>(1);
	// Half the largest finite float.
	float Seed = 1.7014117e38f;

	TBFNamedEvent<UBFFacadeMeshConfiguration*> OnConfigurationChanged;
};
