#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

FBFSchemaObject::~FBFSchemaObject() = default;

void FBFSchemaObject::VisitCommonFields(FBFSchemaArchive& Archive)
{
	Archive.VisitGuid("_id", Id);
	if (Archive.IsWriting())
	{
		// A temporary: whatever an archive does with it, the type stays the class's own.
		std::string TypeName = GetTypeName();
		Archive.VisitString("_type", TypeName);
	}
}
