/*
 * Builds a widget's desktop content once, remembering even a null result.
 */
#include "Platform/Framework/UMG/Widget.h"

#include "Platform/Framework/Slate/Widget.h"

std::shared_ptr<SWidget> UWidget::TakeWidget()
{
	if (!bSlateWidgetBuilt)
	{
		bSlateWidgetBuilt = true;
		SlateWidget = RebuildWidget();
	}
	return SlateWidget;
}
