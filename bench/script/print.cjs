// Lets node run the programs of this folder, which print with print().
globalThis.print = (...values) => console.log(...values);
