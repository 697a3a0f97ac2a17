// UBFPolylineRole: what a polyline is (a facade, a bay, a measure, ...), and the node edits and
// splits that kind of polyline allows. Every polyline has one role component, made with it and
// never exchanged.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Enums/BFHorizontalAlignment.h"
#include "Source/Brackenfold/Enums/BFPolylineRoleType.h"
#include "Source/Brackenfold/Enums/BFVerticalAlignment.h"

#include <memory>
#include <vector>

class FJsonObject;
class UBFProjectData;
class UBFNodeData;
class UBFPolyLineData;
class UClass;
struct FBFSelectionKey;

class UBFPolylineRole : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFPolylineRole, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	virtual EBFPolylineRoleType GetRoleType() const { return EBFPolylineRoleType::None; }
	// Whether the node editing of the select tool may insert a node into the hovered segment.
	virtual bool CanInsertNode(const UBFPolyLineData* Polyline, const FBFSelectionKey& Key) const;
	// Whether a hovered node may go: while the polyline keeps more than two nodes when open and more
	// than three when closed.
	virtual bool CanRemoveNode(const UBFPolyLineData* Polyline, const FBFSelectionKey& Key) const;
	// Whether the user may delete selected nodes.
	virtual bool CanDeleteNodes(const UBFPolyLineData* Polyline) const;
	// Whether moves, rotations and scalings by selection keys may change these nodes.
	virtual bool CanMoveNodes(const UBFPolyLineData* Polyline, const std::vector<UBFNodeData*>& Nodes) const;
	// Whether a user's request to delete one node asks for the whole polyline to go.
	virtual bool DeletesPolylineWithNode() const { return true; }
	virtual bool CanSplit() const { return true; }
	// Whether the weld and cut command closes an open polyline (else it cuts it).
	virtual bool CanClose() const { return true; }
	// The number of nodes a new polyline of this kind is given; 0 for any number.
	virtual int32 GetRequiredNodeCount() const { return 0; }
	virtual bool SelectionQuery(const UBFPolyLineData* Polyline, std::vector<FBFSelectionKey>& OutKeys) const;
	// Only a role with an overlay writes "overlayRelativeLocation".
	virtual bool HasOnscreenOverlay() const { return false; }

	// The role class of every role type that has one, from the class default objects; built on
	// first use and never changed.
	static const TMap<EBFPolylineRoleType, const UClass*>& GetRoleClassMap();
	// A registered role of the class that the form's "componentType" names, filled from the form;
	// null for a name of no type or of a type without a class. The caller keeps it as the role.
	static UBFPolylineRole* CreateFromJson(const std::shared_ptr<FJsonObject>& JsonObject, UObject* Outer);

	FVector OverlayRelativeLocation = FVector::ZeroVector;
	EBFHorizontalAlignment HorizontalAlignment = EBFHorizontalAlignment::Center;
	EBFVerticalAlignment VerticalAlignment = EBFVerticalAlignment::Middle;
	float ZHeight = 0.0f;
};
