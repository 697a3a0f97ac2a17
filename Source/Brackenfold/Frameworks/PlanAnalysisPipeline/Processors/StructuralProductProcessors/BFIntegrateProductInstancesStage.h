// FBFIntegrateProductInstancesStage: hands a products run to the project. Once after a load it tells
// the user how many stored overrides were lost and of which roles; it replaces each level's
// calculated structural plan instances by the merged pool, queues one shared-document change per
// added, changed or removed instance, and stamps the building's time of the last change.
// Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <string>

class FBFStructuralProductsPipelineData;
class UBFBuildingData;
class UBFLevelData;
struct FBFLevelProductUpdate;

class FBFIntegrateProductInstancesStage : public FBFPipelineStage
{
public:
	explicit FBFIntegrateProductInstancesStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	// Aborts, publishing nothing, when the building's levels are no longer those the run began with.
	bool Execute(UBFBaseDataObject* Owner) override;

	// The dialog's text for the number of lost overrides and the role list.
	[[nodiscard]] static std::string FormatLostOverrides(int32 Count, const std::string& Roles);

	FBFStructuralProductsPipelineData* Data = nullptr;

private:
	void ReportLostOverrides(UBFBuildingData& Building);
	[[nodiscard]] bool LevelsAreThoseOfTheRun(UBFBuildingData& Building) const;
	// Returns whether any of the level's instances changed.
	bool PublishLevel(UBFBuildingData& Building, UBFLevelData& Level, int32 LevelIndex);
};
