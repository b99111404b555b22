// Validates an OpenAPI document against its schema and resolves every reference; exits 1 on a fault.
// Usage: node validate_openapi.js NODE_TOOLS_DIR FILE
const path = require("path");
const SwaggerParser = require(path.join(process.argv[2], "node_modules", "@apidevtools", "swagger-parser"));

SwaggerParser.validate(process.argv[3])
  .then((api) => {
    console.log(`valid: ${api.info.title} ${api.info.version}, ${Object.keys(api.paths).length} paths`);
  })
  .catch((error) => {
    console.error(`invalid: ${error.message}`);
    process.exit(1);
  });
