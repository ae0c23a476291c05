// The page's lint: typescript-eslint's recommended rules and the rules of hooks over src/,
// and no request outside the time limit of shared/timedFetch.ts.
import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['dist/**', 'dist-e2e/**'] },
  {
    files: ['src/**/*.{ts,tsx}'],
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      // A leading underscore marks a value left unused on purpose, as the type check allows.
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_', destructuredArrayIgnorePattern: '^_' }],
      // Every request of the page has a time limit: it goes through shared/timedFetch.ts.
      'no-restricted-globals': ['error', { name: 'fetch', message: 'Use timedFetch or withTimeLimit from shared/timedFetch.ts: every request has a time limit.' }],
    },
  },
  {
    files: ['src/shared/timedFetch.ts'],
    rules: { 'no-restricted-globals': 'off' },
  },
);
