// The page's document peer: one replica, its synchronisation channel and the document form.
//
//   const doc = new Replica();                           // random client id
//   const link = connectDocument(doc, url);              // step 1, answers, updates both ways
//   doc.transact(() => {                                 // one update for the whole edit
//     const root = doc.getMap("root");
//     root.set("currentDocumentId", id);                 // a plain value
//     root.set("building", documentObject("BFBuilding", { Levels: [...], KeyPlan: weakReference(...) }));
//   });                                                  // objects and arrays become nested maps and arrays
//   doc.getMap("root").get("building").get("Levels").get(0).toJSON();
//   doc.applyUpdate(bytes); doc.encodeStateAsUpdate(stateVector); doc.encodeStateVector();
//   doc.onUpdate((update, origin) => ...);               // after every change, local or remote
export { ReadError, Reader, Writer } from "./Bytes.js";
export { UnsupportedContent } from "./Content.js";
export { decodeUpdate, decodeStateVector, encodeStateVector } from "./Update.js";
export { Replica, MapRef, ArrayRef, PlainValue } from "./Replica.js";
export * from "./Sync.js";
export * from "./DocumentForm.js";
export { connectDocument } from "./Connection.js";
