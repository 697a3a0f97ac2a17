// SWidget: a widget of the desktop user interface, shared between its parent and whoever holds
// focus on it. Beyond its identity (who holds the keyboard focus, which window closes) it keeps
// its visibility and the geometry of its last layout.
#pragma once

#include "Platform/Framework/Slate/Geometry.h"
#include "Platform/Framework/Slate/Visibility.h"

#include <memory>

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
	virtual ~SWidget() = default;

	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	void SetCachedGeometry(const FGeometry& Geometry) { CachedGeometry = Geometry; }

	EVisibility GetVisibility() const { return Visibility; }
	void SetVisibility(EVisibility InVisibility) { Visibility = InVisibility; }

private:
	FGeometry CachedGeometry;
	EVisibility Visibility = EVisibility::Visible;
};
