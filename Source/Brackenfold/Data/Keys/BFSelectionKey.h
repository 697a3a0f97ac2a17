// FBFSelectionKey: one thing the user can hover, select, snap to or copy: a data object, narrowed
// by up to two sub-objects and two indices (a node, a segment), with its kind, an optional plane
// height and the containers above it. Two keys are one when their objects and indices agree; kind,
// extended flag, elevation and parents take no part, and the hash uses the three objects only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFSelectionKeyType.h"

#include <memory>
#include <optional>
#include <vector>

class FReferenceCollector;
struct FBFFocusChain;
struct FBFVisibilityState;
class UBFBaseDataObject;
class UObject;

struct FBFSelectionKey : public IBFSerializableLegacy
{
	DECLARE_STRUCT(FBFSelectionKey)

	FBFSelectionKey() = default;
	FBFSelectionKey(const FBFSelectionKey&) = default;
	FBFSelectionKey& operator=(const FBFSelectionKey&) = default;
	FBFSelectionKey(FBFSelectionKey&&) noexcept = default;
	FBFSelectionKey& operator=(FBFSelectionKey&&) noexcept = default;
	~FBFSelectionKey() override = default;

	// {"MainObject", "SubObject1", "SubObject2"}, each the object's JSON reference or null.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Keys are never read back from their JSON form.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	void AddStructReferencedObjects(FReferenceCollector& Collector);

	// The horizontal plane at the key's elevation when it has one, else the fallback.
	FPlane GetOffsetPlane(const FPlane& Fallback) const;
	// The kind of a polyline key: Point without a second index; else LineSegmentTop when one of
	// its polylines lies on top of its level, LineSegment otherwise.
	void SetKeyType();
	// Joins the key's containers to the focus chain (root first) where they first meet: the
	// spatial containers of the key, then the spatial entries of the chain from that point to the
	// root, with the design option's canvas put before the last entry. False, and nothing changed,
	// when the two have nothing in common.
	bool GraftOntoFocusChain(std::vector<UObject*> FocusChain);
	// The focusable containers among the key's parents as a focus chain, root first (the parents
	// run from the innermost outwards); empty when there are none.
	[[nodiscard]] FBFFocusChain GetFocusChain() const;
	// The keys implied by this one, from the first of SubObject2, SubObject1 and MainObject that is
	// valid, selectable and answers; each gets this key's parent hierarchy appended.
	void GetExtendedKeys(std::vector<FBFSelectionKey>& OutKeys) const;
	// The attributes of the key's polylines (main object and sub-objects) joined; none without one.
	[[nodiscard]] EBFPolylineAttributes GetLineAttributes() const;
	// The keys that depend on this one, from the first of SubObject1, SubObject2 and MainObject that
	// is alive, selectable and answers; each gets this key's parent hierarchy appended.
	[[nodiscard]] std::vector<FBFSelectionKey> GetDependentKeys() const;
	// The node keys of other lines within 1 unit of a point key's node, from its key plan's cache.
	[[nodiscard]] static std::vector<FBFSelectionKey> FindCoincidentNodeKeys(
		const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState);
	// The segments continuing a segment key's straight run and the node keys of the line ends that
	// touch the run, from its key plan's cache.
	[[nodiscard]] static std::vector<FBFSelectionKey> FindLinkedSegmentKeys(
		const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState);

	// A roof-face key, or a wall-face key naming both sub-objects, with at least one container.
	[[nodiscard]] bool IsHierarchicalFaceKey() const;
	// Both keys name the same main object and a set sub-object of one is a sub-object of the other.
	[[nodiscard]] bool SharesSubObject(const FBFSelectionKey& Other) const;

	friend bool operator==(const FBFSelectionKey& A, const FBFSelectionKey& B)
	{
		return A.MainObject == B.MainObject && A.SubObject1 == B.SubObject1 && A.SubObject2 == B.SubObject2 &&
			A.SubObjIndex1 == B.SubObjIndex1 && A.SubObjIndex2 == B.SubObjIndex2;
	}
	friend uint32 GetTypeHash(const FBFSelectionKey& Key);

	TObjectPtr<UBFBaseDataObject> MainObject;
	TObjectPtr<UBFBaseDataObject> SubObject1;
	TObjectPtr<UBFBaseDataObject> SubObject2;
	int32 SubObjIndex1 = -1;
	int32 SubObjIndex2 = -1;
	bool bIsExtendedKey = false;
	EBFSelectionKeyType KeyType = EBFSelectionKeyType::Unknown;
	std::optional<float> Elevation;
	std::vector<TObjectPtr<UObject>> ParentHierarchy;
};
