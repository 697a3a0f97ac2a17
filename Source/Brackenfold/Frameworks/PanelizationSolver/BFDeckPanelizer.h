// FBFDeckPanelizer: covers the deck regions of one key plan with floor panels and hands out every
// panel, every spline-connector segment and every other product of the regions' assemblies
// through the input's sinks. Regions and their lanes are laid in parallel; the sinks are called
// afterwards on the calling thread, in region order, so the results never depend on the threads.
#pragma once

#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFDeckPanelizerInput.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationRegion.h"

#include <memory>
#include <vector>

class FBFDeckPanelizer
{
public:
	// Region precursor index times this plus the panel id gives a panel's precursor index.
	static constexpr int64 PrecursorIndexStride = 16777216;

	explicit FBFDeckPanelizer(FBFDeckPanelizerInput& InInput) : Input(InInput) {}

	void Panelize();

	// The regions of the last run, in input order (regions without a panel product are left out).
	const std::vector<std::shared_ptr<FBFPanelizationRegion>>& GetRegions() const { return Regions; }

private:
	// Prepares a region for every record whose assembly has a panel product; other products go to
	// OnOtherProduct at once.
	void BuildLanes();
	void HandOut(const FBFPanelizationRegion& Region) const;

	FBFDeckPanelizerInput& Input;
	std::vector<std::shared_ptr<FBFPanelizationRegion>> Regions;
};
