\restrict 8fQm2ZkT4wL

-- A small pg_dump-shaped schema with data.
SET statement_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;

CREATE SEQUENCE public.users_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;

CREATE TABLE public.users (
    id integer NOT NULL,
    email character varying(255) NOT NULL,
    tags text[],
    created_at timestamp with time zone DEFAULT now()
);

ALTER TABLE ONLY public.users ALTER COLUMN id SET DEFAULT nextval('public.users_id_seq'::regclass);

COPY public.users (id, email, tags, created_at) FROM stdin;
1	ann@example.com	{admin}	2024-01-02 10:00:00+00
2	o'brien@example.com	\N	2024-01-03 11:30:00+00
\.

ALTER TABLE ONLY public.users
    ADD CONSTRAINT users_pkey PRIMARY KEY (id);

BEGIN ISOLATION LEVEL SERIALIZABLE;
COMMENT ON TABLE public.users IS 'People who sign in';
TRUNCATE public.users;
COMMIT;

CREATE INDEX CONCURRENTLY users_email_idx ON public.users USING btree (email);

\unrestrict 8fQm2ZkT4wL
