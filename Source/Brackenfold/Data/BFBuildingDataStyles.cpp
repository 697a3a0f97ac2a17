// The display styles the page sets on the building's product instances.
#include "Source/Brackenfold/Data/BFBuildingData.h"

void UBFBuildingData::SetProductInstanceStyles(const std::vector<FBFProductInstanceStyle>& Styles, bool bReplaceAll)
{
	// Affected takes the old keys before the map is emptied, so listeners also hear of styles that
	// vanish. With A and B held, and B and C given as a full replacement, the map ends as B and C
	// and the event names A, B and C.
	TSet<FBFProductInstanceKey> Affected;
	for (const auto& Pair : ProductInstanceStyles)
	{
		Affected.Add(Pair.Key);
	}
	const int32 Given = static_cast<int32>(Styles.size());
	if (bReplaceAll)
	{
		ProductInstanceStyles.Empty(Given);
	}
	else
	{
		ProductInstanceStyles.Reserve(ProductInstanceStyles.Num() + Given);
	}
	for (const FBFProductInstanceStyle& Style : Styles)
	{
		ProductInstanceStyles.Add(Style.Key, Style);
		Affected.Add(Style.Key);
	}
	OnProductInstanceStylesUpdated.Broadcast("UBFBuildingData::SetProductInstanceStyles::OnProductInstanceStylesUpdated", Affected);
}
