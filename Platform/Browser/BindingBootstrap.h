// The script that gives a page its bound objects: window.ue.<bind name> is a plain object with one
// function per bound function, named in lower case, taking positional arguments and returning a
// Promise. Each call goes out as one JSON text over the page's binding channel,
// {"call": id, "object": bind name, "function": name, "args": [...]}, and is settled by the host
// evaluating SettleCallScript in the calling context.
#pragma once

#include <string>
#include <vector>

struct FBoundObjectShape
{
	std::string BindName;
	std::vector<std::string> FunctionNames;
};

class FBindingBootstrap
{
public:
	// Idempotent: run again (a late bind into the current document) it adds to window.ue.
	static std::string BuildScript(const std::string& ChannelName, const std::vector<FBoundObjectShape>& Objects);
	// Reports each change of the document's focused node over the channel as {"focus": list}:
	// ["none"] when nothing is focused, else the node type ("element"), its tag name in lower case,
	// whether it takes typing, its name attribute, and its left, top, width and height in whole CSS
	// pixels. Idempotent.
	static std::string BuildFocusReportScript(const std::string& ChannelName);
	// Settles call CallId: ResultJson resolves it, or, when bSuccess is false, rejects it with Reason.
	static std::string SettleCallScript(long long CallId, bool bSuccess, const std::string& ResultJson, const std::string& Reason);
};
