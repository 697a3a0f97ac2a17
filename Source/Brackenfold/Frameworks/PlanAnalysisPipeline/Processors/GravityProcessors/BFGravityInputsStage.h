// FBFGravityInputsStage: the first stage of a gravity run. It resets the data; while the project's
// list holds errors of the building from another run it hands the page the error-list update and
// ends the run; otherwise it refreshes the building's gravity hash and collects per level the
// instances, building envelope, height, id, the spaces that load the floor and the deck regions.
// Errors of earlier gravity runs (source kind 3) do not stop it: they are what a run after a fix
// replaces, and stopping on them would keep gravity from ever running again. Game-thread stage.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"

#include <map>
#include <vector>

struct FBFGravityPipelineData;
class UBFBuildingData;
class UBFDeckRegion;
class UBFKeyPlanData;
class UBFLevelData;
class UBFProjectData;

class FBFGravityInputsStage : public FBFPipelineStage
{
public:
	explicit FBFGravityInputsStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// Whether the project's list holds an error of the building from another run than gravity's.
	[[nodiscard]] static bool HasBuildingErrors(const UBFBaseDataObject* Building);
	// False, after handing the local hub the update with the error-list message and no links, when
	// the building has such errors; else true.
	bool CheckBuildingErrors(const UBFBuildingData& Building) const;

	// The ring of the key plan's building envelope, each corner once. A key plan holds one envelope;
	// should it hold several, the first one's ring is taken and the others are reported, as their
	// points joined would make one ring that crosses itself.
	[[nodiscard]] static std::vector<FVector2D> CollectOutline(UBFKeyPlanData& KeyPlan);
	// The deck region's id, loops and assembly (precursor indices as stored), and whether the
	// library's product of its first structural topping precursor is panelized.
	[[nodiscard]] static FBFDeckRegionSnapshot MakeDeckSnapshot(const UBFDeckRegion& DeckRegion, const UBFProjectData* Project);

	FBFGravityPipelineData* Data = nullptr;

private:
	struct FKeyPlanOutline
	{
		std::vector<FVector2D> Ring;
		int32 EnvelopeCount = 0;
	};
	// The outlines found so far in one run, by key plan.
	using FKeyPlanOutlines = std::map<const UBFKeyPlanData*, FKeyPlanOutline>;

	// The first envelope's ring and how many envelopes the key plan holds, without a report.
	[[nodiscard]] static FKeyPlanOutline FindOutline(UBFKeyPlanData& KeyPlan);
	// The report of a key plan holding more than one envelope.
	static void ReportEnvelopes(const UBFKeyPlanData& KeyPlan, const FKeyPlanOutline& Outline);

	// Appends one element per per-level array; a level without key plan has no outline, spaces or
	// decks, one without calculated plan no instances. The outline of a key plan met before in the
	// run is the one found then.
	void AddLevel(const UBFLevelData* Level, const UBFProjectData* Project, FKeyPlanOutlines& Outlines) const;
};
