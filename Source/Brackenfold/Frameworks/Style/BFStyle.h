// BFStyle: the one way selection-dependent material parameters are applied to a mesh's material.
#pragma once

#include "Source/Brackenfold/Enums/BFSelectionState.h"

class UMaterialInstanceDynamic;
struct FBFSelectionMeshDisplayData;

namespace BFStyle
{
// Sets the two colours and the two scalars of the state's entry, in that order, each only under a
// parameter name that is set; a state without an entry changes nothing.
void SetMaterialParameters(const FBFSelectionMeshDisplayData& DisplayData, UMaterialInstanceDynamic* Material, EBFSelectionState State);
}
