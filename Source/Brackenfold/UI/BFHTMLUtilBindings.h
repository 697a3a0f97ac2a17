// UBFHTMLUtilBindings ("bfutil"): the page's log calls. They accept the message and do nothing
// with it: the application keeps no log of its own.
#pragma once

#include "Source/Brackenfold/UI/BFHTMLUI.h"

class UBFHTMLUtilBindings : public UBFHTMLUI
{
	DECLARE_CLASS(UBFHTMLUtilBindings, UBFHTMLUI)

public:
	std::string GetBindName() const override { return "bfutil"; }

	void Error(std::string /*Message*/) {}
	void Info(std::string /*Message*/) {}
	void Log(std::string /*Message*/) {}
	void Warning(std::string /*Message*/) {}
};
