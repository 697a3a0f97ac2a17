// Registration of the small list records of plans and layers.
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Data/Structures/BFFlatSegmentCollection.h"
#include "Source/Brackenfold/Data/Structures/BFGuidCollection.h"
#include "Source/Brackenfold/Data/Structures/BFLayerSet.h"
#include "Source/Brackenfold/Data/Structures/BFPlanarHole.h"
#include "Source/Brackenfold/Data/Structures/BFTransform2D.h"

// Layers alone in this group carries edit and blueprint flags; blueprints may read but not write
// it.
IMPLEMENT_STRUCT(FBFLayerSet, "/Script/Brackenfold")
{
	Struct.Property("Layers", &ThisStruct::Layers, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

IMPLEMENT_STRUCT(FBFPlanarHole, "/Script/Brackenfold")
{
	Struct.Property("Points", &ThisStruct::Points);
}

IMPLEMENT_STRUCT(FBFEdgeLoop, "/Script/Brackenfold")
{
	Struct.Property("Points", &ThisStruct::Points);
}

IMPLEMENT_STRUCT(FBFFlatSegmentCollection, "/Script/Brackenfold")
{
	Struct.Property("Points", &ThisStruct::Points);
}

// With an empty body the type is known to reflection but its Guids are not, so code that walks
// registered properties finds nothing to copy, compare or save here.
IMPLEMENT_STRUCT(FBFGuidCollection, "/Script/Brackenfold")
{
}

// The offset and the matrix are separate properties; a full transform needs both.
IMPLEMENT_STRUCT(FBFTransform2D, "/Script/Brackenfold")
{
	Struct.Property("Translation", &ThisStruct::Translation);
	Struct.Property("MatrixCells", &ThisStruct::MatrixCells);
}
