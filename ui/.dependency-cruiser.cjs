// The page's floors, lowest first. A module imports only its own floor or lower ones;
// within the shared floor the folders stand in the order given. An area (every other
// folder of src/) reaches a sibling area only through that area's index.ts. No circle
// between modules or between folders, type-only imports included.
const FLOORS = [
  ['native', '^src/native/'],
  ['shared', '^src/shared/'],
  ['i18n', '^src/i18n/'],
  ['theme', '^src/(theme|assets)/'],
  ['components', '^src/components/'],
  ['areas', '^src/(?!(?:native|shared|i18n|theme|assets|components|frame|harness|testing)/)[^/]+/'],
  ['frame', '^src/frame/'],
  ['app', '^src/[^/]+$'],
  ['harness', '^src/harness/'],
];
// The test support: only tests, other test support and the e2e harness use it.
const TEST_CODE = ['\\.test\\.tsx?$', '\\.test-support\\.tsx?$', '/testSupport\\.ts$', '/testRender\\.tsx$', '^src/testing/', '^src/harness/'];

const upward = FLOORS.slice(0, -1).map(([name, path], index) => ({
  name: `${name}-imports-no-higher-floor`,
  severity: 'error',
  comment: `${name} sits below ${FLOORS.slice(index + 1).map(([above]) => above).join(', ')}`,
  from: { path },
  to: { path: FLOORS.slice(index + 1).map(([, above]) => above) },
}));

module.exports = {
  forbidden: [
    ...upward,
    {
      name: 'area-reaches-sibling-through-index',
      severity: 'error',
      comment: 'an area uses a sibling area only through its public index.ts',
      from: { path: '^src/((?!(?:native|shared|i18n|theme|assets|components|frame|harness|testing)/)[^/]+)/' },
      to: {
        path: '^src/(?!(?:native|shared|i18n|theme|assets|components|frame|harness|testing)/)[^/]+/',
        pathNot: ['^src/$1/', '^src/[^/]+/index\\.ts$'],
      },
    },
    {
      name: 'no-module-circle',
      severity: 'error',
      from: { path: '^src/' },
      to: { circular: true },
    },
    {
      name: 'no-folder-circle',
      severity: 'error',
      scope: 'folder',
      from: { path: '^src/' },
      to: { circular: true },
    },
    {
      name: 'test-support-only-in-tests',
      severity: 'error',
      from: { pathNot: TEST_CODE },
      to: { path: '^src/testing/' },
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    exclude: { path: '\\.(css|svg|png|woff2?)$' },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: 'tsconfig.json' },
    enhancedResolveOptions: { extensions: ['.ts', '.tsx', '.js', '.mjs'] },
  },
};
