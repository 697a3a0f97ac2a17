#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

FGuid FBFRepresentationManager::MakeRepresentationKey(std::string_view Name, const std::vector<FGuid>& ParentIds)
{
	const FGuid Base = ParentIds.empty() ? FBFGuidUtils::GuidFromName(Name) : FBFGuidUtils::CombineAll(ParentIds);
	return FBFGuidUtils::HashString(Base, Name);
}

std::weak_ptr<FBFRepresentationHandle> FBFRepresentationManager::GetOrCreateRepresentation(std::string_view Name, const std::vector<FGuid>& ParentIds)
{
	const FGuid Key = MakeRepresentationKey(Name, ParentIds);
	if (const std::shared_ptr<FBFRepresentationHandle>* Found = Handles.Find(Key))
	{
		return *Found;
	}
	Contents.Add(Key, FBFRepresentationContent());
	auto Handle = std::make_shared<FBFRepresentationHandle>(FBFRepresentationHandle{Key});
	Handles.Add(Key, Handle);
	return Handle;
}

FBFRepresentationUpdate FBFRepresentationManager::BeginUpdate(std::weak_ptr<FBFRepresentationHandle> Handle)
{
	return FBFRepresentationUpdate(shared_from_this(), std::move(Handle));
}

void FBFRepresentationManager::RegisterObjectRepresentation(const std::weak_ptr<FBFRepresentationHandle>& Handle, const UBFBaseDataObject& Object)
{
	std::vector<std::weak_ptr<FBFRepresentationHandle>>& Registered = ObjectRepresentations.FindOrAdd(Object.GetObjectId());
	const std::shared_ptr<FBFRepresentationHandle> Pinned = Handle.lock();
	for (const std::weak_ptr<FBFRepresentationHandle>& Known : Registered)
	{
		if (Known.lock() == Pinned)
		{
			return;
		}
	}
	Registered.push_back(Handle);
}

void FBFRepresentationManager::HandleObjectRemoved(const FGuid& ObjectId)
{
	const std::vector<std::weak_ptr<FBFRepresentationHandle>>* Registered = ObjectRepresentations.Find(ObjectId);
	if (Registered == nullptr)
	{
		return;
	}
	for (const std::weak_ptr<FBFRepresentationHandle>& Handle : *Registered)
	{
		if (const std::shared_ptr<FBFRepresentationHandle> Pinned = Handle.lock())
		{
			Contents.Remove(Pinned->Key);
			Handles.Remove(Pinned->Key);
		}
	}
	ObjectRepresentations.Remove(ObjectId);
	bDirty = true;
}

void FBFRepresentationManager::ReplaceContent(const FGuid& Key, FBFRepresentationContent&& Content)
{
	if (FBFRepresentationContent* Found = Contents.Find(Key))
	{
		*Found = std::move(Content);
		bDirty = true;
	}
}
