// The deck region's place in the shared document: below its key plan, under "deckRegions".
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

FBFCrdtChangePath UBFDeckRegion::GetChangePath() const
{
	const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(GetOuter());
	if (KeyPlan == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFDeckRegion::GetChangePath: deck region %s lies in no key plan", GetObjectId().ToString().c_str());
		return FBFCrdtChangePath();
	}
	FBFCrdtChangePath Path = KeyPlan->GetChangePath();
	const FGuid Id = GetObjectId();
	Path.AddKeyAndId("deckRegions", Id, BFCrdtPathParts::MakeWriter(this, [](const UBFDeckRegion& Live) { return FBFCrdtMapping::WriteDeckRegion(Live); }),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Project) { return Project.FindObjectByGuid<UBFDeckRegion>(Id) != nullptr; }));
	return Path;
}
