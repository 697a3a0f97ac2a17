/*
 * Holds the fixed feature groups and the case-insensitive comparison and hash behind the sets of
 * names and groups.
 */
#include "Source/BrackenfoldFeatureFlags/BFFeatureGroup.h"

#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"

std::span<const FBFFeatureGroup> GetBFFeatureGroups()
{
	using enum EBFFeatureFlags;
	// Built on the first call and kept until the program ends, so the returned span stays valid. A
	// group can also switch flags off: "selectionrefactor" turns SelectionRefactor on and
	// ProductSelection off.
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
	return FStringUtils::Equals(A, B, ESearchCase::IgnoreCase);
}

uint32 FBFIgnoreCaseStringKeyFuncs::GetKeyHash(const std::string& Key)
{
	// The hash has to ignore case just as Matches does; otherwise two spellings that compare equal
	// could land in different buckets and both be stored.
	return GetTypeHashIgnoreCase(Key);
}
