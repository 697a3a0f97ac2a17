// BFKeyPlanRestore: an undo or redo step that puts a key-plan snapshot back into the live key plan
// of the same GUID, in place. Of the key plan's children only those that differ from the
// snapshot's images are touched: a polyline that keeps its role takes its image's shape as a
// page's edit would give it, any other child is replaced by a copy of its image (same GUID), the
// children the snapshot lacks are deleted and those the live key plan lacks are added. What was
// touched goes to the shared document, and the change broker hears of it as of the native edit,
// so the key plan's analysis runs for what changed.
#pragma once

class FBFHistoryImages;
class UBFKeyPlanData;
class UBFKeyPlanSnapshot;
class UBFProjectData;

namespace BFKeyPlanRestore
{
	// Inside the caller's broker batch. The number of children replaced, added or deleted.
	int Apply(const UBFKeyPlanSnapshot& Snapshot, UBFKeyPlanData& Live, UBFProjectData& Project, FBFHistoryImages& Images);
}
