/*
 * Keeps representations in two maps under the same key, the strong handles and the contents, which
 * gain and lose their entries together. Producers get a weak handle and begin updates from it, and
 * ReplaceContent swaps in finished content. Registering a representation with a data object ties
 * its life to that object, because the broker's removal callback drops it. Removal, new content
 * and a new style pair all set the dirty flag.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <algorithm>

FGuid FBFRepresentationManager::MakeRepresentationKey(std::string_view Name, const std::vector<FGuid>& ParentIds)
{
	// The name goes into the hash even when there are parents, so differently named
	// representations of one parent get different keys.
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
	// shared_from_this needs the manager to be owned by a shared_ptr, and throws otherwise.
	return FBFRepresentationUpdate(shared_from_this(), std::move(Handle));
}

namespace
{
	// One key for every subscription of the manager in this run.
	const FGuid& SubscriberKey()
	{
		static const FGuid Key = FBFGuidUtils::HashString(FGuid::NewGuid(), std::string_view("FBFRepresentationManager::ObjectRemoved"));
		return Key;
	}
}

void FBFRepresentationManager::RegisterObjectRepresentation(const std::weak_ptr<FBFRepresentationHandle>& Handle, UBFBaseDataObject& Object)
{
	const FGuid ObjectId = Object.GetObjectId();
	std::vector<std::weak_ptr<FBFRepresentationHandle>>& Registered = ObjectRepresentations.FindOrAdd(ObjectId);
	const std::shared_ptr<FBFRepresentationHandle> Pinned = Handle.lock();
	const bool bKnown = std::any_of(Registered.begin(), Registered.end(),
		[&Pinned](const std::weak_ptr<FBFRepresentationHandle>& Known) { return Known.lock() == Pinned; });
	if (!bKnown)
	{
		Registered.push_back(Handle);
	}
	UBFDataObjectChangeBroker* Broker = Object.GetChangeBroker();
	const FGuid* Subscription = ObjectSubscriptions.Find(ObjectId);
	// One live subscription per object is enough for all its representations. If the broker no
	// longer knows the stored id, the code goes on and subscribes afresh.
	if (Broker == nullptr || (Subscription != nullptr && Broker->FindSubscription(*Subscription) != nullptr))
	{
		return;
	}
	// The callback holds a weak pointer, so the subscription does not keep the manager alive.
	const std::weak_ptr<FBFRepresentationManager> Self = weak_from_this();
	ObjectSubscriptions.Add(ObjectId, Broker->Subscribe(&Object, SubscriberKey())
										  .OnLifetimeObjectRemoved(
											  [Self](const FGuid& Removed)
											  {
												  if (const std::shared_ptr<FBFRepresentationManager> Manager = Self.lock())
												  {
													  Manager->HandleObjectRemoved(Removed);
												  }
											  })
										  .Done());
	// The broker catches up now, so the new subscription watches before the object can go; what
	// linked the object named its container, so no walk is needed.
	Broker->RequestSnapshotUpdateOf(nullptr);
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
			// Pinned keeps the handle alive while its entry leaves the map, so the key passed by
			// reference stays valid. Weak handles held elsewhere expire once it is released.
			Contents.Remove(Pinned->Key);
			Handles.Remove(Pinned->Key);
		}
	}
	// This comes after the loop because Registered points into the map.
	ObjectRepresentations.Remove(ObjectId);
	ObjectSubscriptions.Remove(ObjectId);
	bDirty = true;
}

void FBFRepresentationManager::ReplaceContent(const FGuid& Key, FBFRepresentationContent&& Content)
{
	// Content for a representation that has been removed in the meantime is dropped, and nothing
	// is marked dirty.
	if (FBFRepresentationContent* Found = Contents.Find(Key))
	{
		*Found = std::move(Content);
		bDirty = true;
	}
}

void FBFRepresentationManager::InstallStyle(
	std::shared_ptr<const FBFRepresentationStyleFilter> Filter, std::shared_ptr<const FBFRepresentationStyleStrategy> Strategy)
{
	InstalledStyle = FBFInstalledRepresentationStyle{std::move(Filter), std::move(Strategy)};
	bDirty = true;
}
