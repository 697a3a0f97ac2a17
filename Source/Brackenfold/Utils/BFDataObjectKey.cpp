/*
 * Makes a key from an object and looks the object up afresh on each resolve, holding no pointer
 * between calls.
 */
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

FBFDataObjectKey::FBFDataObjectKey(const UBFBaseDataObject* Object)
	: FBFDataObjectKey(UBFBaseDataObject::GetObjectIdSafe(Object))
{
}

UBFBaseDataObject* FBFDataObjectKey::Resolve(UBFProjectData* Project) const
{
	if (Project == nullptr)
	{
		return nullptr;
	}
	if (Id == Project->GetObjectId())
	{
		return Project;
	}
	// The zero GUID skips the look-up; the base class as filter admits any data object.
	return Id.IsValid() ? BFDataUtils::FindObjectByGuid(Project, Id, UBFBaseDataObject::StaticClass()) : nullptr;
}

bool FBFDataObjectKey::IsValid(UBFProjectData* Project) const { return Resolve(Project) != nullptr; }
