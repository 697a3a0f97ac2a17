// The select tool's copy and paste: the clipboard with the cursor's anchor, and the pasted lines
// moved to the cursor and selected.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"

#include <algorithm>
#include <optional>

namespace
{
// Keys that no longer resolve, or resolve to something other than a polyline, are dropped. The
// result can be shorter than Keys, so positions in the two must not be matched.
std::vector<UBFPolyLineData*> ResolvePolylines(const std::vector<FBFDataObjectKey>& Keys, UBFProjectData* Project)
{
	std::vector<UBFPolyLineData*> Polylines;
	for (const FBFDataObjectKey& Key : Keys)
	{
		if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.Resolve(Project)))
		{
			Polylines.push_back(Polyline);
		}
	}
	return Polylines;
}

// The mean of every node, summed in single precision.
FVector2D MeanOfNodes(const std::vector<UBFPolyLineData*>& Polylines)
{
	// Nodes at (0,0), (10,0), (10,10) and (0,10) give (5,5). A node listed twice weighs twice, and
	// with no nodes the origin is returned rather than dividing by zero.
	float SumX = 0.0f;
	float SumY = 0.0f;
	int32 Count = 0;
	for (const UBFPolyLineData* Polyline : Polylines)
	{
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			if (Node != nullptr)
			{
				SumX += static_cast<float>(Node->GetNodeCoords().X);
				SumY += static_cast<float>(Node->GetNodeCoords().Y);
				++Count;
			}
		}
	}
	return Count > 0 ? FVector2D(SumX / static_cast<float>(Count), SumY / static_cast<float>(Count)) : FVector2D();
}

// Compares object identity, not coordinates. Null, a node of another polyline and a sub-object
// that is no node all give INDEX_NONE, which CompleteKey relies on to tell the kinds apart.
int32 IndexOfNode(const UBFPolyLineData* Polyline, const UBFBaseDataObject* Node)
{
	if (Polyline == nullptr || Node == nullptr)
	{
		return INDEX_NONE;
	}
	const auto& Nodes = Polyline->GetNodes();
	const auto Found = std::find(Nodes.begin(), Nodes.end(), Node);
	return Found != Nodes.end() ? static_cast<int32>(Found - Nodes.begin()) : INDEX_NONE;
}

// A pasted key as a hover would have made it: its hierarchy, the nodes' places and its kind.
FBFSelectionKey CompleteKey(FBFSelectionKey Key, const std::vector<UObject*>& Prefix)
{
	// Rebuilt from scratch with the pasted object first, then the prefix in its order: the content
	// owner if there is one, the focus tip, and the owners above it.
	Key.ParentHierarchy.clear();
	Key.ParentHierarchy.emplace_back(Key.MainObject.Get());
	for (UObject* Parent : Prefix)
	{
		Key.ParentHierarchy.emplace_back(Parent);
	}
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
	Key.SubObjIndex1 = IndexOfNode(Polyline, Key.SubObject1.Get());
	Key.SubObjIndex2 = IndexOfNode(Polyline, Key.SubObject2.Get());
	// Must follow the two index lookups. Indices 2 and 3 make a LineSegment, 2 and INDEX_NONE a
	// Point, and none at all an Object. A kind that is already known is kept.
	if (Key.KeyType == EBFSelectionKeyType::Unknown && Polyline != nullptr)
	{
		Key.KeyType = Key.SubObjIndex2 != INDEX_NONE ? EBFSelectionKeyType::LineSegment
			: Key.SubObjIndex1 != INDEX_NONE         ? EBFSelectionKeyType::Point
													 : EBFSelectionKeyType::Object;
	}
	return Key;
}
}

void UBFSelectTool::CopySelection()
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	Selection->Clipboard.CopySelection(Selection);
	// Set after the copy, so that copying cannot overwrite the new anchor. Without a snapped
	// point, PasteAnchor stays as the copy left it.
	if (LastCursorContext.HasSnappedPoint())
	{
		Selection->Clipboard.PasteAnchor = *LastCursorContext.SnappedPoint;
	}
}

// Moving and selecting are decided separately: the move depends on where the content came from,
// the selection on whether Prefix gets a value. A paste can therefore do either one, both or
// neither.
void UBFSelectTool::PasteAndTranslate(UBFProjectData* Project)
{
	UBFSelectionData* Selection = GetSelectionData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Selection == nullptr || FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	const FBFClipboard& Clipboard = Selection->Clipboard;
	std::vector<FBFWeakRefSelectionKey> PastedSelection;
	const FBFClipboardPasteResult Result = Clipboard.Paste(GetToolsManager(), Project, &PastedSelection);
	// When nothing was created, the current selection is left as it was.
	if (Result.Created.empty())
	{
		return;
	}
	UBFBaseDataObject* Tip = FocusManager->GetFocusChain(Project).GetTipObject(Project);

	// The path above the owner describes only this program's own last copy.
	std::vector<UBFBaseDataObject*> OwnerChain;
	std::optional<std::vector<UObject*>> Prefix;
	// A paste from elsewhere skips the path lookup and leaves OwnerChain empty, while an own copy
	// must resolve its path. If this test fails, Prefix stays without a value, which later means
	// that nothing is selected.
	if ((!Result.bFromOwnCopy || Clipboard.ResolveOwnerPath(Project, OwnerChain)) && !Selection->bHoverSuspended)
	{
		Prefix.emplace();
		UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Tip);
		UObject* ContentOwner = Focusable != nullptr ? Focusable->GetCanvasOwner() : nullptr;
		// The owner is listed only when it differs from the tip, so the same object does not
		// appear twice in the hierarchy.
		if (ContentOwner != nullptr && ContentOwner != Tip)
		{
			Prefix->push_back(ContentOwner);
		}
		Prefix->push_back(Tip);
		Prefix->insert(Prefix->end(), OwnerChain.begin(), OwnerChain.end());
	}

	const std::vector<UBFPolyLineData*> Pasted = ResolvePolylines(Result.Created, Project);
	// Only content returning to the object it was copied from is moved, since it would otherwise
	// land exactly on the original. Pasted into another owner, it keeps its coordinates.
	if (Cast<UBFFocusableDataObject>(Tip) != nullptr && Tip->GetObjectId() == Result.SourceOwner)
	{
		FBFEventContext Context("Trasnlating Pasted Objects");
		// Lives to the end of this block, so the moves of all the lines fall into one batch.
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		const IBFPlaceableData* Placeable = GetFocusedPlaceable();
		// Cursor and reference are both taken in the placeable's local space, or their difference
		// would mean nothing. Cursor (500,200) and anchor (300,100) give the offset (200,100), and
		// since every line gets the same offset, the layout between them is kept.
		const FVector2D Cursor = LastCursorContext.GetEffectivePoint().GetInLocalSpace(Placeable).Point2D;
		const FVector2D Reference = Result.bFromOwnCopy && Clipboard.PasteAnchor.has_value()
			? Clipboard.PasteAnchor->GetInLocalSpace(Placeable).Point2D
			: MeanOfNodes(Pasted);
		const FVector2D Offset = Cursor - Reference;
		for (UBFPolyLineData* Polyline : Pasted)
		{
			Polyline->OffsetObjectPosition(FVector(Offset.X, Offset.Y, 0.0));
		}
	}

	if (!Prefix.has_value())
	{
		return;
	}
	// Cleared only once it is certain that the pasted keys will replace the old selection.
	Selection->ClearDriverSelection();
	std::vector<FBFSelectionKey> Keys;
	for (FBFWeakRefSelectionKey& Key : PastedSelection)
	{
		const FBFSelectionKey& Resolved = Key.ResolveKey(Project).Key;
		// A key whose main object cannot be resolved is left out rather than selected as an empty
		// entry.
		if (Resolved.MainObject != nullptr)
		{
			Keys.push_back(CompleteKey(Resolved, *Prefix));
		}
	}
	Selection->SetObjectsSelected(std::move(Keys));
}
