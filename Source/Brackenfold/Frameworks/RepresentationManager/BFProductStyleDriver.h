// The product style driver: keeps the representation manager's installed style pair in step with
// what the user does to a building's products (selection and hover, errors, overlay colours, the
// blinks of fresh snaps and unsnaps) and draws the gravity overlay of the current mode while the
// placement is focused. The building placement actor calls it every tick, on the game thread.
#pragma once

struct FBFGravityPipelineData;
struct FBFInstalledRepresentationStyle;
class FBFProductStyleFilter;
class FBFProductStyleStrategy;
class UBFBuildingPlacementData;

// Drains the pending snap sets of every level's plan, installs a new style pair when it differs
// from the installed one (which marks the manager dirty) and draws the tributary areas or the
// take-down graph. The gravity data may be null when the building has no gravity pipeline.
void UpdateProductRepresentationStyles(UBFBuildingPlacementData& Placement, const FBFGravityPipelineData* GravityData);

// Whether the installed pair is a product pair with the same keys, overlay styles and recent
// snaps; the theme's looks and blink settings are not compared.
[[nodiscard]] bool AreProductStylePairsEqual(
	const FBFInstalledRepresentationStyle& Installed, const FBFProductStyleFilter& Filter, const FBFProductStyleStrategy& Strategy);
