// FBFClipboard: copy and paste of drawn polylines. A copy takes the selected polylines that may be
// copied when one object owns them all, and records them with the selection: as JSON text on the
// system clipboard (feature flag JsonClipboard), else here in memory. A paste recreates them with
// new identities under the tip of the focus chain, as one undo step.
//
// The system clipboard's text may come from anywhere: it is checked whole before anything is made,
// and a text that does not fit is refused with a report, changing nothing.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaObjectCollection.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <optional>
#include <string>
#include <vector>

class UBFBaseDataObject;
class UBFProjectData;
class UBFSelectionData;
class UBFToolsManagerComponent;

// What a paste made, and where its content came from.
struct FBFClipboardPasteResult
{
	// The objects created, in creation order; empty when nothing was pasted.
	std::vector<FBFDataObjectKey> Created;
	// The object that owned the copied lines, as the pasted content names it.
	FGuid SourceOwner;
	// The content is this clipboard's own last copy, so OwnerPath and PasteAnchor describe it.
	bool bFromOwnCopy = false;
	// Why a clipboard text was refused; empty otherwise.
	std::string Refusal;
};

struct FBFClipboard
{
	DECLARE_STRUCT(FBFClipboard)

	// Copies the selection of the selection data. Nothing changes when no copyable polyline is
	// selected or the polylines have more than one owner.
	void CopySelection(UBFSelectionData* SelectionData);

	// Pastes into the tip of the project's focus chain, recording the undo step "Pasting Objects"
	// through the tools manager's history. With OutSelection, it receives the copied selection with
	// the new objects' ids.
	FBFClipboardPasteResult Paste(UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project,
		std::vector<FBFWeakRefSelectionKey>* OutSelection = nullptr) const;

	// Appends the objects of OwnerPath, resolved in the project from the last entry to the first;
	// false at the first entry that is zero or names no object (what was resolved stays appended).
	bool ResolveOwnerPath(const UBFProjectData* Project, std::vector<UBFBaseDataObject*>& OutChain) const;

	// The copied polylines in their schema form (in-memory store only).
	TBFSchemaObjectCollection<BFSchema::polyline> CopiedPolylines;
	FBFDataObjectKey Owner;
	std::vector<FBFWeakRefSelectionKey> CopiedSelection;
	// The containers between the owner and the top of the last copied polyline's hierarchy, top
	// first.
	std::vector<FBFDataObjectKey> OwnerPath;
	// The point a translating paste puts at the cursor, when set.
	std::optional<FBFPlanePoint> PasteAnchor;
	// A tool's own clipboard: its copy stays here in memory whatever JsonClipboard says, and its
	// paste records no undo step (the tool records its own).
	bool bToolOwnCopy = false;

private:
	// The text the last copy put on the system clipboard.
	std::string LastCopiedText;
};
