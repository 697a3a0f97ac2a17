// The move tool's clean-up after an extrusion: nodes left on a straight run or a fold beside the
// selected segments go, polyline by polyline.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"

#include <algorithm>
#include <utility>
#include <vector>

bool UBFMoveTool::CleanUpFoldedEdges()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return false;
	}
	const std::vector<FBFSelectionKey> Keys = Selection->GetSelectedKeysMatching(
		[](const FBFSelectionKey& Key, EBFSelectionState) { return Cast<UBFPolyLineData>(Key.MainObject.Get()) != nullptr; });
	// By polyline, in the order the polylines first appear.
	std::vector<std::pair<UBFPolyLineData*, std::vector<FBFSelectionKey>>> Groups;
	for (const FBFSelectionKey& Key : Keys)
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		auto Group = std::find_if(Groups.begin(), Groups.end(), [Polyline](const auto& Entry) { return Entry.first == Polyline; });
		if (Group == Groups.end())
		{
			Groups.emplace_back(Polyline, std::vector<FBFSelectionKey>{});
			Group = std::prev(Groups.end());
		}
		Group->second.push_back(Key);
	}
	bool bRemovedAny = false;
	for (const auto& [Polyline, PolylineKeys] : Groups)
	{
		bRemovedAny |= FBFPolylineUtils::CleanUpFoldedEdges(Polyline, PolylineKeys);
	}
	return bRemovedAny;
}
