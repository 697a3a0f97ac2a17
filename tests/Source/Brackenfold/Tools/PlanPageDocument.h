// The page's side of a plan view's shared document: the shared-state module loaded with its relay,
// a page peer on our engine registered on it that serves a new project document and makes it
// current, and what the page's copy holds, read back through an independent JSON reader.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PagePeer;

// A polyline of a building's key plan as the page holds it.
struct FPagePolyline
{
	std::string Role;
	std::vector<FVector2D> Nodes;
	std::vector<FGuid> NodeIds;
	bool bClosed = false;
};

class FPlanPageDocument
{
public:
	FPlanPageDocument();
	~FPlanPageDocument();
	FPlanPageDocument(const FPlanPageDocument&) = delete;
	FPlanPageDocument& operator=(const FPlanPageDocument&) = delete;

	// The module loaded and the peer registered; false, with the test failed, when either fails.
	bool Start();
	bool IsStarted() const { return Peer != nullptr; }
	// The page's new project document, served and made current: the data owner adopts it.
	void OfferNewProject();

	// Whether the page's copy holds the building.
	bool HoldsBuilding(const FGuid& BuildingId) const;
	// The polyline of that id in any building's key plan, or nothing.
	std::optional<FPagePolyline> Polyline(const FGuid& Id) const;
	// The ids of every polyline in the buildings' key plans.
	std::vector<FGuid> PolylineIds() const;

private:
	std::string RootJson() const;

	std::unique_ptr<PagePeer> Peer;
};
