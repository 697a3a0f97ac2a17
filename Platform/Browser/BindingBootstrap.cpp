/*
 * Builds JavaScript source text that exposes native objects to a page, reports focus changes and
 * completes calls. The bootstrap and settle scripts share the page global __bfBindingHost: a
 * wrapper function stores its Promise's resolve and reject there under a fresh id and sends that
 * id out over the channel, and the settle script later uses the id to finish the Promise. A settle
 * script therefore has an effect only in a window where the bootstrap script ran.
 */
#include "Platform/Browser/BindingBootstrap.h"

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"

namespace
{
	// A JavaScript string literal: the JSON text of the string.
	std::string Quoted(const std::string& Text)
	{
		std::string Out;
		FJsonSerializer::Serialize(std::make_shared<FJsonValueString>(Text), Out);
		return Out;
	}

	// Changes only the ASCII letters A to Z, whatever the locale, so the bytes of multi-byte UTF-8
	// characters pass through unaltered.
	std::string Lower(std::string Text)
	{
		for (char& C : Text)
		{
			if (C >= 'A' && C <= 'Z')
			{
				C = static_cast<char>(C - 'A' + 'a');
			}
		}
		return Text;
	}
} // namespace

std::string FBindingBootstrap::BuildScript(const std::string& ChannelName, const std::vector<FBoundObjectShape>& Objects)
{
	// The channel function is read once, when the script runs, so the binding must already exist
	// in that window. An existing host is reused, which keeps its id counter and its pending calls
	// over a second run. settle removes the entry before finishing it and ignores an unknown id,
	// so settling twice does nothing.
	std::string Script = "(() => {\n"
						 "  const host = window.__bfBindingHost || (window.__bfBindingHost = {next: 1, pending: new Map()});\n"
						 "  const channel = window["
		+ Quoted(ChannelName)
		+ "];\n"
		  "  const ue = window.ue || (window.ue = {});\n"
		  "  const call = (object, name, args) => new Promise((resolve, reject) => {\n"
		  "    const id = host.next++;\n"
		  "    host.pending.set(id, {resolve, reject});\n"
		  "    channel(JSON.stringify({call: id, object, function: name, args}));\n"
		  "  });\n"
		  "  host.settle = (id, ok, value, reason) => {\n"
		  "    const entry = host.pending.get(id);\n"
		  "    if (!entry) return;\n"
		  "    host.pending.delete(id);\n"
		  "    ok ? entry.resolve(value) : entry.reject(new Error(reason));\n"
		  "  };\n";
	for (const FBoundObjectShape& Object : Objects)
	{
		const std::string Name = Quoted(Object.BindName);
		Script += "  { const o = ue[" + Name + "] || (ue[" + Name + "] = {});\n";
		for (const std::string& Function : Object.FunctionNames)
		{
			// The page sees the lower-case name, but the message carries the original spelling:
			// GetItem becomes o["getitem"] and is sent as "GetItem". Names that differ only in
			// case share one key, and the later one wins.
			Script += "    o[" + Quoted(Lower(Function)) + "] = (...args) => call(" + Name + ", " + Quoted(Function) + ", args);\n";
		}
		Script += "  }\n";
	}
	Script += "})();\n";
	return Script;
}

std::string FBindingBootstrap::BuildFocusReportScript(const std::string& ChannelName)
{
	// The window flag keeps a second run from adding the listeners again. The focusout check waits
	// for a zero timeout because activeElement has not settled during the event; a move from one
	// field to another is then reported by focusin alone.
	return "(() => {\n"
		   "  if (window.__bfFocusReport) return;\n"
		   "  window.__bfFocusReport = true;\n"
		   "  const channel = window["
		+ Quoted(ChannelName)
		+ "];\n"
		  "  const textTypes = ['', 'text', 'search', 'email', 'password', 'url', 'tel', 'number', 'date', 'time', 'datetime-local', 'month', 'week'];\n"
		  "  const editable = node => node.isContentEditable\n"
		  "    || (node.tagName === 'TEXTAREA' && !node.readOnly && !node.disabled)\n"
		  "    || (node.tagName === 'INPUT' && textTypes.includes((node.getAttribute('type') || '').toLowerCase()) && !node.readOnly && !node.disabled);\n"
		  "  const report = () => {\n"
		  "    const node = document.activeElement;\n"
		  "    if (!node || node === document.body || node === document.documentElement) {\n"
		  "      channel(JSON.stringify({focus: ['none']}));\n"
		  "      return;\n"
		  "    }\n"
		  "    const box = node.getBoundingClientRect();\n"
		  "    channel(JSON.stringify({focus: ['element', node.tagName.toLowerCase(), editable(node), node.getAttribute('name') || '',\n"
		  "      Math.round(box.left), Math.round(box.top), Math.round(box.width), Math.round(box.height)]}));\n"
		  "  };\n"
		  "  document.addEventListener('focusin', report, true);\n"
		  "  document.addEventListener('focusout', () => setTimeout(() => { if (!document.hasFocus() || document.activeElement === document.body) report(); }, 0), true);\n"
		  "})();\n";
}

std::string FBindingBootstrap::SettleCallScript(long long CallId, bool bSuccess, const std::string& ResultJson, const std::string& Reason)
{
	// ResultJson is pasted in as an expression, not quoted, so it must be one complete JSON value.
	// With id 7, false and the reason "denied", the call reads settle(7, false, undefined,
	// "denied"), whatever ResultJson holds.
	return "window.__bfBindingHost && window.__bfBindingHost.settle(" + std::to_string(CallId) + ", " + (bSuccess ? "true" : "false") + ", "
		+ (bSuccess && !ResultJson.empty() ? ResultJson : "undefined") + ", " + Quoted(Reason) + ");";
}
