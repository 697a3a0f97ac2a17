// UBFTopLevelHTMLUI: one screen of the application shown as the HTML page. A state shows a page by
// naming a class derived from it; the embedded web widget makes it active, which binds what the
// page calls, and then loads the page. The object itself is never bound under a name.
#pragma once

#include "Source/Brackenfold/UI/BFHTMLUI.h"

#include <string>

class UBFTopLevelHTMLUI : public UBFHTMLUI
{
	DECLARE_CLASS(UBFTopLevelHTMLUI, UBFHTMLUI)

public:
	// A setting of the page class; the loaded address is composed by the browser widget.
	std::string URL;
};
