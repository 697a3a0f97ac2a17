// FBFRepresentationManager: the store of named representations, each found by a name and an owner
// path of GUIDs and holding the drawable content its last committed update gave it. The data
// owner creates it as a shared object, so an update can keep it alive. Game thread only.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationContent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationHandle.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationUpdate.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class FBFRepresentationStyleFilter;
class FBFRepresentationStyleStrategy;
class UBFBaseDataObject;

// The style filter and strategy that restyle the entries, installed together.
struct FBFInstalledRepresentationStyle
{
	std::shared_ptr<const FBFRepresentationStyleFilter> Filter;
	std::shared_ptr<const FBFRepresentationStyleStrategy> Strategy;
};

class FBFRepresentationManager : public std::enable_shared_from_this<FBFRepresentationManager>
{
public:
	// The base is the parent ids folded together in order, or, without parents, the GUID made from
	// the name's MD5 digest; the key is the name hashed over the base.
	[[nodiscard]] static FGuid MakeRepresentationKey(std::string_view Name, const std::vector<FGuid>& ParentIds);

	// The representation's handle, made with an empty content on first use. The manager keeps the
	// only strong reference.
	std::weak_ptr<FBFRepresentationHandle> GetOrCreateRepresentation(std::string_view Name, const std::vector<FGuid>& ParentIds);

	FBFRepresentationUpdate BeginUpdate(std::weak_ptr<FBFRepresentationHandle> Handle);

	// Ties the representation to the object: once the change broker reports the object removed,
	// HandleObjectRemoved drops it. One subscription per object.
	void RegisterObjectRepresentation(const std::weak_ptr<FBFRepresentationHandle>& Handle, UBFBaseDataObject& Object);
	// Drops every still-living representation registered for the object.
	void HandleObjectRemoved(const FGuid& ObjectId);

	// Null when no representation has the key.
	[[nodiscard]] const FBFRepresentationContent* FindContent(const FGuid& Key) const { return Contents.Find(Key); }
	// Every representation's content, in the manager's own order.
	[[nodiscard]] const TMap<FGuid, FBFRepresentationContent>& GetContents() const { return Contents; }
	[[nodiscard]] int32 NumRepresentations() const { return Handles.Num(); }
	[[nodiscard]] bool IsDirty() const { return bDirty; }
	void ClearDirty() { bDirty = false; }

	// Replaces the installed style pair (releasing the old one) and marks the manager dirty.
	void InstallStyle(std::shared_ptr<const FBFRepresentationStyleFilter> Filter, std::shared_ptr<const FBFRepresentationStyleStrategy> Strategy);
	[[nodiscard]] const std::optional<FBFInstalledRepresentationStyle>& GetInstalledStyle() const { return InstalledStyle; }

private:
	friend class FBFRepresentationUpdate;
	void ReplaceContent(const FGuid& Key, FBFRepresentationContent&& Content);

	TMap<FGuid, std::shared_ptr<FBFRepresentationHandle>> Handles;
	TMap<FGuid, FBFRepresentationContent> Contents;
	TMap<FGuid, std::vector<std::weak_ptr<FBFRepresentationHandle>>> ObjectRepresentations;
	// Per object, the broker subscription that hears its removal.
	TMap<FGuid, FGuid> ObjectSubscriptions;
	std::optional<FBFInstalledRepresentationStyle> InstalledStyle;
	bool bDirty = false;
};
