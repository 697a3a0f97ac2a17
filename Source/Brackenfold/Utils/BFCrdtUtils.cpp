#include "Source/Brackenfold/Utils/BFCrdtUtils.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace BFCrdtUtils
{
std::optional<FBFCrdtChangePath> GetContainerChangePath(const UBFBaseDataObject* Object)
{
	if (const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Object))
	{
		return KeyPlan->GetChangePath();
	}
	if (const UBFBuildingData* Building = Cast<UBFBuildingData>(Object))
	{
		return Building->GetChangePath();
	}
	// Reported under the place this report has always named, so that reports stay comparable.
	BF::ReportFailedAssertion(ESentryLevel::Error, "BFCrdtUtils", 40, "Unexpected Code Entry");
	return std::nullopt;
}
}
