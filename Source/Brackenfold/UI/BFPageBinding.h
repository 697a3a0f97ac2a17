// IBFPageBinding: how the top-level HTML UI puts an object into the page under a name; the page
// bridge implements it.
#pragma once

#include <string>

class UObject;

class IBFPageBinding
{
public:
	virtual ~IBFPageBinding() = default;
	virtual void BindObject(UObject* Object, const std::string& Name, bool bPermanent) = 0;
};
