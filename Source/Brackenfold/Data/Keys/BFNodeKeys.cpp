// Registration of the plain node records.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Keys/BFDirectionalNodeConnectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFNodeOffset.h"

// Describes the directed connection and the node offset to reflection, naming their node pointers
// as properties; the offset's displacement is not among them.
IMPLEMENT_STRUCT(FBFDirectionalNodeConnectionKey, "/Script/Brackenfold")
{
	Struct.Property("FirstNode", &ThisStruct::FirstNode);
	Struct.Property("SecondNode", &ThisStruct::SecondNode);
}

IMPLEMENT_STRUCT(FBFNodeOffset, "/Script/Brackenfold")
{
	Struct.Property("Node", &ThisStruct::Node);
}
