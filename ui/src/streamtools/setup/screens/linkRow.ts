// The row a shown link sits in beside its copy button.
export const linkRow = { display: 'flex', gap: 10, alignItems: 'center' } as const;
