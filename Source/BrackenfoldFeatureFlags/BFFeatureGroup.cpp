#include "Source/BrackenfoldFeatureFlags/BFFeatureGroup.h"

#include "Platform/Core/Hash/TypeHash.h"

#include <algorithm>

namespace
{
char FoldCase(char C)
{
	return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}
}

std::span<const FBFFeatureGroup> GetBFFeatureGroups()
{
	using enum EBFFeatureFlags;
	static const std::vector<FBFFeatureGroup> Groups = {
		{"pointerdebug", {DebugDanglingPointersSlow}, {}},
		{"crdtmainthread", {}, {CrdtInteractionsOffMainThread}},
		{"selectionrefactor", {SelectionRefactor}, {ProductSelection}},
		{"inprogress", {RepresentationFloaties, DebugUnderlayInputHack, BreakZoomStateOnMouseMove, MarqueeZoom}, {ProductConnectionHighlighting}},
		{"readyforqa", {RepresentationFloaties}, {ProductConnectionHighlighting}},
	};
	return Groups;
}

bool FBFIgnoreCaseStringKeyFuncs::Matches(const std::string& A, const std::string& B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return FoldCase(X) == FoldCase(Y); });
}

uint32 FBFIgnoreCaseStringKeyFuncs::GetKeyHash(const std::string& Key)
{
	std::string Folded(Key);
	std::transform(Folded.begin(), Folded.end(), Folded.begin(), FoldCase);
	return GetTypeHash(Folded);
}
