// SWidget: a widget of the desktop user interface, shared between its parent and whoever holds
// focus on it. Only its identity matters here: who holds the keyboard focus, which window closes.
#pragma once

#include <memory>

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
	virtual ~SWidget() = default;
};
