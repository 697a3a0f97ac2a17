// UBFPolylineRole: what a polyline is (a facade, a bay, a measure, ...), and the node edits and
// splits that kind of polyline allows. Every polyline has one role component.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Enums/BFHorizontalAlignment.h"
#include "Source/Brackenfold/Enums/BFPolylineRoleType.h"
#include "Source/Brackenfold/Enums/BFVerticalAlignment.h"

class UBFPolyLineData;
struct FBFSelectionKey;

class UBFPolylineRole : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFPolylineRole, UBFBaseDataObject)

public:
	virtual EBFPolylineRoleType GetRoleType() const { return EBFPolylineRoleType::None; }
	// Whether the node editing of the select tool may insert a node into a segment.
	virtual bool CanInsertNode(const UBFPolyLineData* Polyline) const;
	// Whether a hovered node may go: while the polyline keeps more than two nodes when open and more
	// than three when closed.
	virtual bool CanRemoveNode(const UBFPolyLineData* Polyline) const;
	// Whether the user may delete selected nodes.
	virtual bool CanDeleteNodes(const UBFPolyLineData* Polyline) const;
	// Whether deleting a node asks for the whole polyline to go.
	virtual bool DeletesPolylineOnNodeDeletion() const { return true; }
	virtual bool AllowsSplit() const { return true; }
	virtual bool AllowsWeld() const { return true; }
	// The number of nodes the polyline must have; 0 for any number.
	virtual int32 GetRequiredNodeCount() const { return 0; }
	virtual bool GetRoleSelectionKeys(const UBFPolyLineData* Polyline, FBFSelectionKey& OutKey) const;
	// Only a role with an overlay writes "overlayRelativeLocation".
	virtual bool HasOverlay() const { return false; }

	FVector OverlayRelativeLocation = FVector::ZeroVector;
	EBFHorizontalAlignment HorizontalAlignment = EBFHorizontalAlignment::Center;
	EBFVerticalAlignment VerticalAlignment = EBFVerticalAlignment::Middle;
	float ZHeight = 0.0f;
};
