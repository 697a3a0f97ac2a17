// The 78 types of the shared-state schema. Include this header rather than the headers of each area
// one by one: they name each other's types, and a type is usable once all of them are complete.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaDesignTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaGravitySolverTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaLibraryTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaProjectTypes.h"
