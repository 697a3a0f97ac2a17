// SWidget: a widget of the desktop user interface, shared between its parent and whoever holds
// focus on it. Beyond its identity (who holds the keyboard focus, which window closes) it keeps
// the geometry of its last layout.
#pragma once

#include "Platform/Framework/Slate/Geometry.h"

#include <memory>

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
	virtual ~SWidget() = default;

	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	void SetCachedGeometry(const FGeometry& Geometry) { CachedGeometry = Geometry; }

private:
	FGeometry CachedGeometry;
};
