#include "Source/Brackenfold/Data/Structures/BFClipboard.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

bool FBFClipboard::ResolveOwnerChain(const UBFProjectData* Project, std::vector<UBFBaseDataObject*>& OutChain) const
{
	for (auto Entry = OwnerPath.rbegin(); Entry != OwnerPath.rend(); ++Entry)
	{
		UBFBaseDataObject* Object = Entry->IsValid() ? BFDataUtils::FindObjectByGuid(Project, Entry->GetId(), nullptr) : nullptr;
		if (Object == nullptr)
		{
			return false;
		}
		OutChain.push_back(Object);
	}
	return true;
}

IMPLEMENT_STRUCT(FBFClipboard, "/Script/Brackenfold")
{
	Struct.Property("CopiedSelection", &ThisStruct::CopiedSelection);
}
