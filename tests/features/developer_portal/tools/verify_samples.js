// Loads the Node.js verification sample as shown and runs it over the vectors; prints one result a line.
// Usage: node verify_samples.js SAMPLE VECTORS
const fs = require("fs");
const source = fs.readFileSync(process.argv[2], "utf8");
const verify = new Function("require", "console", source + "\nreturn verifyTarvoWebhook;")(require, { warn() {} });
const vectors = JSON.parse(fs.readFileSync(process.argv[3], "utf8"));
for (const v of vectors) {
  console.log(`${v.name}=${verify(v.secret, v.body, v.signature, v.timestamp)}`);
}
