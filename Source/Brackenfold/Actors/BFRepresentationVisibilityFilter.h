// FBFRepresentationVisibilityFilter: decides, for the representation manager actor, which entries
// the current focus and layers show. The actor keeps one per class of focus tip; the level filter
// also hides what lies above the focused level. Hovered and selected products always stay.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <optional>

struct FBFRepresentationStyle;
struct FBFVisibilityState;

class FBFRepresentationVisibilityFilter
{
public:
	FBFRepresentationVisibilityFilter() = default;
	FBFRepresentationVisibilityFilter(bool bInLevelFilter, TSet<FBFProductInstanceKey> InAlwaysVisibleProducts)
		: bLevelFilter(bInLevelFilter), AlwaysVisibleProducts(std::move(InAlwaysVisibleProducts))
	{
	}
	virtual ~FBFRepresentationVisibilityFilter() = default;

	// In order: an entry of another design option than the focused one is hidden; an entry whose
	// role's layer is hidden is hidden; the level filter hides an entry above the focused level
	// unless one of its levels is the focus tip; an always-visible product shows whatever the two
	// steps before decided.
	[[nodiscard]] virtual bool Evaluate(
		double Time, std::optional<int32> FocusedLevelIndex, const FBFVisibilityState& State, const FBFRepresentationStyle& Descriptor) const;

	// The layer that shows products of the role; Undefined for roles no layer governs.
	[[nodiscard]] static EBFVisibilityLayerName GetLayerOfRole(EBFStructuralRole Role);

	bool bLevelFilter = false;
	TSet<FBFProductInstanceKey> AlwaysVisibleProducts;
};
