// The content kinds an item of the document can hold, with their wire form. The kinds the
// Brackenfold document uses are held; the others of the format (embeds, formatting, sub-documents,
// moves, text and XML types) are refused with an UnsupportedContent error naming the kind.
import { ReadError, anyFromJsonText, checkCount } from "./Bytes.js";

export class UnsupportedContent extends Error {
  constructor(what) {
    super(`the page's document peer holds no ${what}`);
    this.name = "UnsupportedContent";
  }
}

export const TYPE_ARRAY = 0;
export const TYPE_MAP = 1;

// A shared type: a sequence of items (`start`, `length` counting its live elements) and a table
// key -> newest item of that key. `typeRef` is null for a root type not yet read as a map or array.
export class Branch {
  constructor(typeRef, name = null) {
    this.typeRef = typeRef;
    this.name = name;
    this.item = null;
    this.start = null;
    this.map = new Map();
    this.length = 0;
  }
}

export class DeletedContent {
  constructor(length) { this.count = length; }
  get ref() { return 1; }
  get length() { return this.count; }
  get countable() { return false; }
  values() { return []; }
  splitAt(offset) {
    const right = new DeletedContent(this.count - offset);
    this.count = offset;
    return right;
  }
  write(writer, start, end) { writer.varUint(end - start + 1); }
}

export class JsonContent {
  constructor(texts) { this.texts = texts; }
  get ref() { return 2; }
  get length() { return this.texts.length; }
  get countable() { return true; }
  values() {
    return this.texts.map((text) => {
      try { return anyFromJsonText(text); } catch { return undefined; }
    });
  }
  splitAt(offset) { return new JsonContent(this.texts.splice(offset)); }
  write(writer, start, end) {
    writer.varUint(end - start + 1);
    for (let i = start; i <= end; i++) writer.string(this.texts[i]);
  }
}

export class BinaryContent {
  constructor(bytes) { this.bytes = bytes; }
  get ref() { return 3; }
  get length() { return 1; }
  get countable() { return true; }
  values() { return [this.bytes]; }
  write(writer) { writer.buffer(this.bytes); }
}

export class StringContent {
  constructor(text) { this.text = text; }
  get ref() { return 4; }
  get length() { return this.text.length; }
  get countable() { return true; }
  values() { return Array.from({ length: this.text.length }, (_, i) => this.text[i]); }
  splitAt(offset) {
    const right = new StringContent(this.text.slice(offset));
    this.text = this.text.slice(0, offset);
    return right;
  }
  write(writer, start, end) { writer.string(this.text.slice(start, end + 1)); }
}

export class TypeContent {
  constructor(branch) { this.branch = branch; }
  get ref() { return 7; }
  get length() { return 1; }
  get countable() { return true; }
  values() { return [this.branch]; }
  write(writer) { writer.u8(this.branch.typeRef); }
}

export class AnyContent {
  constructor(values) { this.list = values; }
  get ref() { return 8; }
  get length() { return this.list.length; }
  get countable() { return true; }
  values() { return this.list; }
  splitAt(offset) { return new AnyContent(this.list.splice(offset)); }
  write(writer, start, end) {
    writer.varUint(end - start + 1);
    for (let i = start; i <= end; i++) writer.any(this.list[i]);
  }
}

const TYPE_NAMES = { 2: "text", 3: "XML element", 4: "XML fragment", 5: "XML hook", 6: "XML text", 7: "weak link", 9: "sub-document", 15: "type of undefined kind" };
const CONTENT_NAMES = { 5: "embedded value", 6: "formatting attribute", 9: "sub-document", 11: "move" };

// Reads the content of reference `ref` (the low four bits of the info byte).
export function readContent(reader, ref) {
  switch (ref) {
    case 1: return new DeletedContent(reader.varUint32());
    case 2: {
      const count = reader.varUint32();
      checkCount(reader, count);
      const texts = [];
      for (let i = 0; i < count; i++) texts.push(reader.string());
      return new JsonContent(texts);
    }
    case 3: return new BinaryContent(reader.buffer().slice());
    case 4: return new StringContent(reader.string());
    case 7: {
      const code = reader.u8();
      if (code === TYPE_ARRAY || code === TYPE_MAP) return new TypeContent(new Branch(code));
      if (code in TYPE_NAMES) throw new UnsupportedContent(`shared type of kind ${TYPE_NAMES[code]} (type code ${code})`);
      throw new ReadError("UnexpectedValue", `type code ${code}`);
    }
    case 8: {
      const count = reader.varUint32();
      checkCount(reader, count);
      const values = [];
      for (let i = 0; i < count; i++) values.push(reader.any());
      return new AnyContent(values);
    }
    default:
      if (ref in CONTENT_NAMES) throw new UnsupportedContent(`content of kind ${CONTENT_NAMES[ref]} (reference ${ref})`);
      throw new ReadError("UnexpectedValue", `content reference ${ref}`);
  }
}
