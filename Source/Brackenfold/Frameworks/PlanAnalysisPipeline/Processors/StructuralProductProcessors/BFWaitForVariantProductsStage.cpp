/*
 * Checks the levels in parallel against the pool of products and variants, then the stored
 * overrides, and lets the run go on or sets bAborted. Execute returns true in either case; the
 * abort flag carries the decision. WaitStart and bHangReported live on between executions, and
 * since Reset leaves them alone, one stretch of waiting is measured across runs until everything
 * is present.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWaitForVariantProductsStage.h"

#include "Platform/Core/String/Text.h"
#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

#include <string>
#include <utility>

namespace
{
	void AddProducts(const FBFProductAssembly& Assembly, TSet<FGuid>& ProductIds, TSet<FGuid>& VariantIds)
	{
		for (const FBFStructuralProductPrecursor& Precursor : Assembly.Products)
		{
			ProductIds.Add(Precursor.ProductId);
			VariantIds.Add(Precursor.DefaultVariant);
		}
	}

	// Zero ids name nothing and are never missing.
	template <typename ValueType> bool AllPresent(const TSet<FGuid>& Ids, const TMap<FGuid, ValueType>& Pool)
	{
		for (const FGuid& Id : Ids)
		{
			if (Id.IsValid() && !Pool.Contains(Id))
			{
				return false;
			}
		}
		return true;
	}
}

// An empty clock falls back to the platform's seconds; a caller may pass its own to control the
// time.
FBFWaitForVariantProductsStage::FBFWaitForVariantProductsStage(FBFStructuralProductsPipelineData* InData, FClock InClock)
	: Data(InData)
	, Clock(InClock ? std::move(InClock) : FClock([] { return FPlatformTime::Seconds(); }))
{
}

bool FBFWaitForVariantProductsStage::Execute(UBFBaseDataObject*)
{
	// Set before the parallel loop, as the levels can only clear it: one level with a missing id
	// is enough.
	bAssembliesPresent = true;
	const int32 NumLevels = static_cast<int32>(Data->GetWorkingData()->FrameLevelData.size());
	ParallelFor("ParallelFor Task", NumLevels, 1, [this](int32 Level) { CheckLevel(Level); });
	const bool bOverridesPresent = AreOverrideVariantsPresent();
	if (bAssembliesPresent && bOverridesPresent)
	{
		WaitStart.reset();
		return true;
	}
	const double Now = Clock();
	if (!WaitStart.has_value())
	{
		WaitStart = Now;
	}
	// If something is first missing at 100 s, a run at 145 s has waited exactly 45 and is still
	// within the limit; one at 146 s is over it.
	const bool bWaitedTooLong = Now - *WaitStart > HangReportSeconds;
	if (bWaitedTooLong && !bHangReported)
	{
		bHangReported = true;
		PostHangWarning();
	}
	// What the assemblies need is waited for always; an override's variant only for a while.
	bAborted = !bAssembliesPresent || !bWaitedTooLong;
	return true;
}

void FBFWaitForVariantProductsStage::CheckLevel(int32 LevelIndex)
{
	const FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const std::size_t Level = static_cast<std::size_t>(LevelIndex);
	// Both sets are local to the call, so the level tasks share nothing writable but the atomic
	// flag.
	TSet<FGuid> ProductIds;
	TSet<FGuid> VariantIds;
	for (const FBFProductAssembly& Assembly : Working.FrameLevelData[Level].AssembliesByOwner.Assemblies)
	{
		AddProducts(Assembly, ProductIds, VariantIds);
	}
	for (const FBFDeckRegionSnapshot& DeckRegion : Working.DeckRegionsByLevel[Level])
	{
		AddProducts(DeckRegion.Assembly, ProductIds, VariantIds);
	}
	if (!AllPresent(ProductIds, Working.ProductPool.Products) || !AllPresent(VariantIds, Working.ProductPool.Variants))
	{
		bAssembliesPresent.store(false);
	}
}

bool FBFWaitForVariantProductsStage::AreOverrideVariantsPresent() const
{
	const FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	for (const auto& Entry : Data->PreviousOverrides)
	{
		if (Entry.Value.VariantId.IsValid() && !Working.ProductPool.Variants.Contains(Entry.Value.VariantId))
		{
			return false;
		}
	}
	return true;
}

void FBFWaitForVariantProductsStage::PostHangWarning()
{
	// Dialogs belong to the game thread; the stage runs on a worker.
	const std::string Message = "While waiting for products of variants to be present, the app waiting for \n"
		+ std::to_string(static_cast<int32>(HangReportSeconds)) + " seconds and is likely hung. Report to a developer";
	// The message is captured by value because the task may run after this function has returned.
	AsyncTask(ENamedThreads::GameThread,
		[Message] { BFDesktopUtils::ShowMessage(FText::FromString("Hang while waiting for product"), FText::FromString(Message)); });
}
