// UBFApplicationEmbedWebWidget: the full-screen web widget as the application configures it: it
// holds its own browser widget, whose view it builds when it is first shown.
#pragma once

#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"

class UBFApplicationEmbedWebWidget : public UBFEmbedWebWidget
{
	DECLARE_CLASS(UBFApplicationEmbedWebWidget, UBFEmbedWebWidget)

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;
};
